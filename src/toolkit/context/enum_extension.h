// Tolerant reading of enumeration names from sheets and settings.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

namespace lanehop::inline KivVesparToolkit {

namespace EnumExtension {

/// The value with that name, in any case, or with that number; otherwise `defaultValue`. E is a described enum.
template <class E>
E Parse(std::string_view text, E defaultValue) {
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return static_cast<E>(number);

    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    E value = defaultValue;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (std::ranges::equal(text, std::string_view(member.name), sameLetter)) value = member.value;
    });
    return value;
}

}  // namespace EnumExtension

}  // namespace lanehop::inline KivVesparToolkit
