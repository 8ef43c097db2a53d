#pragma once

// Level-file records start zeroed and autoreleased, like every engine object; the lists that
// hold them retain them.
template <typename T>
T* newAutoreleased() {
    T* object = new T();
    object->autorelease();
    return object;
}
