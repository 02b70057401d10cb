// Resolves the types of parsed declarations and derives their flags.
#pragma once

#include "ReflectionModel.h"

#include <map>
#include <string>

/** The module's enumerations by name: a header may use one declared in another. */
using FEnumTable = std::map<std::string, const FParsedEnum*>;

/** The module's classes by name: a property's class may be declared in another header. */
using FClassTable = std::map<std::string, const FParsedClass*>;

/**
 * Fills the derived part of every declaration in Header: property kinds, parameter, function,
 * property and class flags, configuration and outer class names. Throws FHeaderToolError for
 * a type or specifier the reflection system cannot represent.
 */
void AnalyzeHeader(FParsedHeader& Header, const FEnumTable& Enums, const FClassTable& Classes);
