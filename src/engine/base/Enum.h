#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Names and values of any enumeration that is followed by BOOST_DESCRIBE_ENUM.
namespace Reelmoor {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {

template <class E, template <class...> class List, class... Descriptors>
constexpr auto EnumEntries(List<Descriptors...>)
{
    return std::array{std::pair<E, std::string_view>{Descriptors::value, Descriptors::name}...};
}

template <class E, template <class...> class List, class... Descriptors>
constexpr auto EnumValues(List<Descriptors...>)
{
    return std::array<E, sizeof...(Descriptors)>{Descriptors::value...};
}

template <DescribedEnum E>
inline constexpr auto enumEntries = EnumEntries<E>(boost::describe::describe_enumerators<E>());

} // namespace detail

// Every value, in the order of declaration.
template <DescribedEnum E>
inline constexpr auto EnumValues = detail::EnumValues<E>(boost::describe::describe_enumerators<E>());

// Empty for a number that is none of the values.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value)
{
    for (const auto& [candidate, name] : detail::enumEntries<E>)
        if (candidate == value)
            return name;
    return {};
}

template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    for (const auto& [value, candidate] : detail::enumEntries<E>)
        if (candidate == name)
            return value;
    return std::nullopt;
}

// The safe way from a stored number to a value.
template <DescribedEnum E>
constexpr std::optional<E> EnumFromInt(long long number)
{
    for (const E value : EnumValues<E>)
        if (static_cast<long long>(value) == number)
            return value;
    return std::nullopt;
}

} // namespace Reelmoor

// "{}" writes a value's name.
template <Reelmoor::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(Reelmoor::EnumName(value), context);
    }
};
