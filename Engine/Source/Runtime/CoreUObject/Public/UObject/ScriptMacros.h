// Macros of exec thunks: take each argument from the frame, then call, then store the result.
#pragma once

#include "UObject/Stack.h"

#define P_THIS_OBJECT (Context)
#define P_THIS_CAST(ClassType) ((ClassType*)P_THIS_OBJECT)
#define P_THIS P_THIS_CAST(ThisClass)

/** Moves past the end-of-parameters marker, when there is code. */
#define P_FINISH Stack.Code += !!Stack.Code;

#define P_NATIVE_BEGIN {
#define P_NATIVE_END }

/** A by-value argument of a property kind with a plain C++ type. */
#define P_GET_PROPERTY(PropertyType, ParamName) \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue(); \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

/** A by-reference argument: the caller's variable itself, or a local when the frame recorded none. */
#define P_GET_PROPERTY_REF(PropertyType, ParamName) \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue(); \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

#define PARAM_PASSED_BY_VAL(ParamName, PropertyType, ParamType) \
	ParamType ParamName; \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

#define PARAM_PASSED_BY_VAL_ZEROED(ParamName, PropertyType, ParamType) \
	ParamType ParamName = (ParamType)0; \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

#define PARAM_PASSED_BY_REF(ParamName, PropertyType, ParamType) \
	ParamType ParamName##Temp; \
	ParamType& ParamName = Stack.StepCompiledInRef<PropertyType, ParamType>(&ParamName##Temp);

#define PARAM_PASSED_BY_REF_ZEROED(ParamName, PropertyType, ParamType) \
	ParamType ParamName##Temp = (ParamType)0; \
	ParamType& ParamName = Stack.StepCompiledInRef<PropertyType, ParamType>(&ParamName##Temp);

/** A flag: read into 32 bits, any non-zero value is true. */
#define P_GET_UBOOL(ParamName) \
	uint32 ParamName##32 = 0; \
	bool ParamName = false; \
	Stack.StepCompiledIn<UBoolProperty>(&ParamName##32); \
	ParamName = !!ParamName##32;

#define P_GET_UBOOL_REF(ParamName) \
	PARAM_PASSED_BY_REF_ZEROED(ParamName, UBoolProperty, bool)

#define P_GET_STRUCT(StructType, ParamName) PARAM_PASSED_BY_VAL(ParamName, UStructProperty, StructType)
#define P_GET_STRUCT_REF(StructType, ParamName) PARAM_PASSED_BY_REF(ParamName, UStructProperty, StructType)

#define P_GET_OBJECT(ObjectType, ParamName) PARAM_PASSED_BY_VAL_ZEROED(ParamName, UObjectPropertyBase, ObjectType*)
#define P_GET_OBJECT_REF(ObjectType, ParamName) PARAM_PASSED_BY_REF_ZEROED(ParamName, UObjectPropertyBase, ObjectType*)

#define P_GET_TARRAY(ElementType, ParamName) PARAM_PASSED_BY_VAL(ParamName, UArrayProperty, TArray<ElementType>)
#define P_GET_TARRAY_REF(ElementType, ParamName) PARAM_PASSED_BY_REF(ParamName, UArrayProperty, TArray<ElementType>)

#define P_GET_TMAP(KeyType, ValueType, ParamName) PARAM_PASSED_BY_VAL(ParamName, UMapProperty, PREPROCESSOR_COMMA_SEPARATED(TMap<KeyType, ValueType>))
#define P_GET_TMAP_REF(KeyType, ValueType, ParamName) PARAM_PASSED_BY_REF(ParamName, UMapProperty, PREPROCESSOR_COMMA_SEPARATED(TMap<KeyType, ValueType>))

#define P_GET_TSET(ElementType, ParamName) PARAM_PASSED_BY_VAL(ParamName, USetProperty, TSet<ElementType>)
#define P_GET_TSET_REF(ElementType, ParamName) PARAM_PASSED_BY_REF(ParamName, USetProperty, TSet<ElementType>)

#define P_GET_ENUM(EnumType, ParamName) \
	EnumType ParamName = (EnumType)0; \
	Stack.StepCompiledIn<UEnumProperty>(&ParamName);

#define P_GET_ENUM_REF(EnumType, ParamName) PARAM_PASSED_BY_REF_ZEROED(ParamName, UEnumProperty, EnumType)

/** Lets a template argument list with commas pass through another macro as one argument. */
#define PREPROCESSOR_COMMA_SEPARATED(...) __VA_ARGS__
