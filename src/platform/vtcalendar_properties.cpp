/*
 * Stores typed values under keys that ignore letter case, and hands them back with a default for
 * absent keys. The public readers share one template that checks the stored type, while find gives
 * the raw value without that check.
 */
#include "platform/vtcalendar_properties.hpp"

#include <algorithm>
#include <cctype>

#include "platform/vtcalendar_error.hpp"

namespace vt::platform {

bool PropertyBag::Caseless::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](unsigned char x, unsigned char y) {
                                            // The unsigned char parameters matter: tolower is
                                            // undefined for negative values other than EOF, which
                                            // accented bytes could give.
                                            return std::tolower(x) < std::tolower(y);
                                        });
}

template <class T> T PropertyBag::read(const std::string& key, const T& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // The kind must match exactly: a stored int32 1 read as bool raises the mismatch instead of
    // converting.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    raise_type_mismatch();
}

std::int32_t PropertyBag::ReadInt(const std::string& key, std::int32_t def) const {
    return read(key, def);
}
bool PropertyBag::ReadBool(const std::string& key, bool def) const { return read(key, def); }
CalFont PropertyBag::ReadFont(const std::string& key, const CalFont& def) const {
    return read(key, def);
}

void PropertyBag::Write(const std::string& key, const PropertyValue& value,
                        const std::optional<PropertyValue>& def) {
    // Erasing first is needed because emplace leaves an existing entry untouched.
    values_.erase(key);
    // Variants of different kinds are unequal, so false written against a default of int32 0 is
    // still stored.
    if (def && *def == value) return;
    values_.emplace(key, value);
}

const PropertyValue* PropertyBag::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

} // namespace vt::platform
