/*
 * Converts a Value from the type it holds to the type a caller asks for. The scalar getters switch
 * on type_ and read only the field that belongs to it, with a neutral result for Null and for
 * containers. The container getters come in two forms: the const one leaves the value alone, while
 * the other may change its type.
 */
#include "engine/platform/Value.h"

#include <cstdlib>

#include "engine/base/Types.h"

namespace engine {

// Containers sit behind a shared_ptr, so copying a Value copies the pointer only. A change made
// through one copy's asValueVector() or asValueMap() shows in the other copies.
Value::Value(ValueVector v) : type_(Type::Vector), vec_(std::make_shared<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_shared<ValueMap>(std::move(v))) {}

bool Value::asBool() const {
    switch (type_) {
        case Type::Bool:
            return b_;
        case Type::Int:
            return i_ != 0;
        case Type::Double:
            return d_ != 0.0;
        case Type::String:
            // Every other text counts as true, "no" and "0.0" included.
            return !(s_.empty() || s_ == "0" || s_ == "false");
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Int:
            return i_;
        case Type::Double:
            return saturatedInt(d_);
        case Type::String:
            return saturatedIntFromText(s_.c_str());
        default:
            return 0;
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1.0 : 0.0;
        case Type::Int:
            return i_;
        case Type::Double:
            return d_;
        case Type::String:
            return std::strtod(s_.c_str(), nullptr);
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? "true" : "false";
        case Type::Int:
            return std::to_string(i_);
        case Type::Double: {
            char buf[64];
            // Nine significant digits keep the text short: 0.1 gives "0.1", and a third gives
            // "0.333333333".
            std::snprintf(buf, sizeof buf, "%.9g", d_);
            return buf;
        }
        case Type::String:
            return s_;
        default:
            return {};
    }
}

namespace {
const ValueVector& emptyVector() {
    static const ValueVector v;
    return v;
}
const ValueMap& emptyMap() {
    static const ValueMap m;
    return m;
}
}  // namespace

const ValueVector& Value::asValueVector() const {
    return vec_ ? *vec_ : emptyVector();
}
const ValueMap& Value::asValueMap() const {
    return map_ ? *map_ : emptyMap();
}

ValueVector& Value::asValueVector() {
    // A value of another type is replaced by an empty vector, and what it held is lost. This lets
    // a caller start filling a Null value directly.
    if (type_ != Type::Vector) *this = Value(ValueVector{});
    return *vec_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) *this = Value(ValueMap{});
    return *map_;
}

const Value& valueForKey(const ValueMap& map, const std::string& key) {
    // One shared Null stands for all misses, so the returned reference is valid either way. For a
    // hit it refers into the map and lasts as long as the entry does.
    static const Value null;
    auto it = map.find(key);
    return it == map.end() ? null : it->second;
}

}  // namespace engine
