// A value or the reason there is none: how every fallible call of the disk reports, since
// nothing behind the platform interface may throw into the program.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace win16::dos {

template <class E> struct Failure { E error; };

template <class E> Failure<E> failure(E error) { return Failure<E>{std::move(error)}; }

template <class T, class E> class Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(Failure<E> failed) : state_(std::in_place_index<1>, std::move(failed.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const {
        assert(ok());
        return std::get<0>(state_);
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const E& error() const {
        assert(!ok());
        return std::get<1>(state_);
    }

private:
    std::variant<T, E> state_;
};

} // namespace win16::dos
