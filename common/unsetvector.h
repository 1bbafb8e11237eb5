#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// An allocator that leaves the elements a container makes without a value default-initialised
// (unset, for numbers) where std::allocator zeroes them: `resize` of a vector then costs nothing
// per element. For storage whose every element is written at once afterwards.
template <typename T>
class UnsetAllocator : public std::allocator<T> {
    using Base = std::allocator<T>;

public:
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() noexcept = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        std::allocator_traits<Base>::construct(static_cast<Base&>(*this), place,
                                               std::forward<Args>(args)...);
    }
};

// A vector of numbers that `resize` leaves unset.
template <typename T>
using UnsetVector = std::vector<T, UnsetAllocator<T>>;
