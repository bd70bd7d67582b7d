#pragma once
// Saved properties of one control instance, kept by the window that hosts
// it: keys are matched without regard to letter case, and a value written
// equal to its default is left out (an earlier value under the key goes).
// Reading a key gives the stored value or the default; a stored value of
// another kind than asked for is a failed read (CalendarError, type
// mismatch), which the control's loader skips.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/vtcalendar_offscreen.hpp"

namespace vt::platform {

using PropertyValue = std::variant<std::int32_t, bool, CalFont>;

class PropertyBag {
public:
    std::int32_t ReadInt(const std::string& key, std::int32_t def) const;
    bool ReadBool(const std::string& key, bool def) const;
    CalFont ReadFont(const std::string& key, const CalFont& def) const;

    // Without a default the value is always stored.
    void Write(const std::string& key, const PropertyValue& value,
               const std::optional<PropertyValue>& def = std::nullopt);

    bool contains(const std::string& key) const { return values_.count(key) > 0; }
    const PropertyValue* find(const std::string& key) const;
    std::size_t size() const { return values_.size(); }

private:
    struct Caseless {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    template <class T> T read(const std::string& key, const T& def) const;
    std::map<std::string, PropertyValue, Caseless> values_;
};

} // namespace vt::platform
