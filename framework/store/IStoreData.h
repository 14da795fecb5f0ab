#pragma once
#include "framework/store/StoreJson.h"

namespace Store {

// A saved record: one area of the game's saved state, written as one JSON object whose keys are its fields.
class IStoreData {
public:
    virtual ~IStoreData() = default;
    // Back to the values of a new game (fields the record keeps across resets stay as they are).
    virtual void Reset() = 0;
    // Writes every field as a key of `out` (an object); fields without a value are written as null.
    virtual void ToJson(Json& out) const = 0;
    // Reads the keys of `in` (an object) into the fields: absent keys and nulls leave a field as it is,
    // unknown keys are ignored. Throws StoreJson::Error on a value of the wrong type.
    virtual void FromJson(const Json& in) = 0;
};

}  // namespace Store
