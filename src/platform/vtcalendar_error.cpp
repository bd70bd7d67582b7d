/*
 * Builds the control's error messages from numbered templates and throws them as CalendarError.
 * RaiseUserError turns the error number back into a template number, loads the text and fills in
 * the parameters before throwing.
 */
#include "platform/vtcalendar_error.hpp"

namespace vt::platform {

std::string ResLoader::LoadResString(std::int32_t StringID) {
    switch (StringID) {
    case 2: return "The value of %1 must lie between %2 and %3.";
    case 3: return "The property %1 cannot be changed now.";
    default: return {};
    }
}

std::string ResLoader::fill_template(std::string text, const std::vector<std::string>& Params) {
    for (std::size_t i = 0; i < Params.size(); ++i) {
        const std::string placeholder = "%" + std::to_string(i + 1);
        const std::size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), Params[i]);
    }
    return text;
}

void ResLoader::RaiseUserError(std::int32_t ErrorID, const std::vector<std::string>& Params) {
    // kErrOutOfRange, -2147221502, less the base gives template 2. A number without a template
    // still throws, with an empty message.
    const std::int32_t id = ErrorID - kObjectErrorBase;
    throw CalendarError(ErrorID, kCalendarSource, fill_template(LoadResString(id), Params));
}

void raise_subscript_error() {
    throw CalendarError(kErrSubscript, kCalendarSource, "Subscript out of range");
}

void raise_type_mismatch() {
    throw CalendarError(kErrTypeMismatch, kCalendarSource, "Type mismatch");
}

} // namespace vt::platform
