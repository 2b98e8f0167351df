/*
 * Demangles the name of a type and cuts off the scopes in front of it.
 */
#include "toolkit/context/type_name.h"

#include <boost/core/demangle.hpp>

namespace lanehop {

std::string TypeName(std::type_index type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first "<" leaves scopes inside template arguments alone:
    // a::Box<b::Item> gives Box<b::Item>.
    const auto lastScope = name.rfind("::", name.find('<'));
    return lastScope == name.npos ? name : name.substr(lastScope + 2);
}

}  // namespace lanehop
