#pragma once
// Errors of the date picker and the texts they carry. A property setter that
// fails throws CalendarError to the code that made the assignment: the
// error number (the object-error base plus the template number for the
// control's own errors, the platform's numbers for its run-time errors), the
// control's fixed source name and a message built from a numbered template
// whose "%<n>" placeholders take the parameters in order.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::platform {

inline constexpr std::int32_t kObjectErrorBase = -2147221504;
inline constexpr std::int32_t kErrOutOfRange = kObjectErrorBase + 2;  // -2147221502
inline constexpr std::int32_t kErrRefused = kObjectErrorBase + 3;     // -2147221501
// Run-time errors of the platform.
inline constexpr std::int32_t kErrSubscript = 9;
inline constexpr std::int32_t kErrTypeMismatch = 13;

inline constexpr const char* kCalendarSource = "Vantorell.VTCalendar";

class CalendarError : public std::runtime_error {
public:
    CalendarError(std::int32_t number, std::string source, std::string description)
        : std::runtime_error(description), number_(number), source_(std::move(source)),
          description_(std::move(description)) {}
    std::int32_t number() const { return number_; }
    const std::string& source() const { return source_; }
    const std::string& description() const { return description_; }

private:
    std::int32_t number_;
    std::string source_;
    std::string description_;
};

class ResLoader {
public:
    // Text of string resource `StringID`; empty for an unknown number.
    static std::string LoadResString(std::int32_t StringID);
    // Throws the error `ErrorID` with the template (ErrorID less the object
    // base) filled in: the first "%i" becomes parameter i, later ones stay.
    [[noreturn]] static void RaiseUserError(std::int32_t ErrorID,
                                            const std::vector<std::string>& Params);
    // The template filling alone.
    static std::string fill_template(std::string text, const std::vector<std::string>& Params);
};

// The platform's run-time errors, with the control's source name.
[[noreturn]] void raise_subscript_error();
[[noreturn]] void raise_type_mismatch();

} // namespace vt::platform
