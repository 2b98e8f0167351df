// Copies that share nothing with their source, not even what it holds by pointer.
#pragma once

#include "engine/io/record.h"

namespace lanehop::DeepClone {

/// For anything a record can hold; any other type does not compile. A member of a base type keeps its concrete type
/// through its JsonConverter.
template <class T>
T JsonClone(const T& source) {
    return FromJsonValue<T>(ToJsonValue(source));
}

template <class T>
T Clone(const T& source) {
    return JsonClone(source);
}

}  // namespace lanehop::DeepClone
