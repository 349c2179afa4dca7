#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <utility>

namespace Reelmoor {

// A key and a value that can be stored as a record.
template <class T1, class T2>
struct Pair {
    const T1& Key() const { return _key; }
    void SetKey(T1 key) { _key = std::move(key); }
    const T2& Value() const { return _value; }
    void SetValue(T2 value) { _value = std::move(value); }

    T1 _key{};
    T2 _value{};
    BOOST_DESCRIBE_CLASS(Pair, (), (_key, _value), (), ())
};

using PairIntLong = Pair<int, std::int64_t>;

} // namespace Reelmoor
