#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

/** The type without its reference. */
template<typename T>
struct TRemoveReference
{
	typedef std::remove_reference_t<T> Type;
};

/** The type without const and volatile. */
template<typename T>
struct TRemoveCV
{
	typedef std::remove_cv_t<T> Type;
};

/** The type as a by-value parameter takes it. */
template<typename T>
struct TDecay
{
	typedef std::decay_t<T> Type;
};

/** Type when Condition holds; nothing otherwise, so an overload drops out. */
template<bool bCondition, typename T = void>
struct TEnableIf
{
};

template<typename T>
struct TEnableIf<true, T>
{
	typedef T Type;
};

/** Whether two types are the same. */
template<typename A, typename B>
struct TIsSame
{
	static constexpr bool Value = std::is_same_v<A, B>;
};

/** Whether destroying a T does nothing, so containers may skip the destructor calls. */
template<typename T>
struct TIsTriviallyDestructible
{
	static constexpr bool Value = std::is_trivially_destructible_v<T>;
};

/** Turns an lvalue into an rvalue so it can be moved from; refuses const objects, which would silently copy. */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Object)
{
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

/** Like MoveTemp, but also accepts rvalues and const objects (for generic code). */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Object)
{
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

/** Passes an argument on with the value category it arrived with. */
template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Object)
{
	return static_cast<T&&>(Object);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Object)
{
	return static_cast<T&&>(Object);
}

/** Exchanges two values by moving. */
template<typename T>
FORCEINLINE void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

/** Stores NewValue in Object and answers the old value. */
template<typename T, typename U = T>
FORCEINLINE T Exchange(T& Object, U&& NewValue)
{
	T OldValue = MoveTemp(Object);
	Object = Forward<U>(NewValue);
	return OldValue;
}

/** Rounds Value up to a multiple of Alignment, a power of two. */
template<typename T>
FORCEINLINE constexpr T Align(T Value, uint64 Alignment)
{
	return (T)(((uint64)Value + Alignment - 1) & ~(Alignment - 1));
}

/** Forbids copying a class; put it in the class's public section. */
#define UE_NONCOPYABLE(TypeName) \
	TypeName(TypeName&&) = delete; \
	TypeName(const TypeName&) = delete; \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;
