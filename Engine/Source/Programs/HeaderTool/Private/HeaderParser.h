// Reads the reflection markup of one header into FParsedHeader.
#pragma once

#include "ReflectionModel.h"
#include "Tokenizer.h"

#include <string>

/**
 * Parses the UCLASS, USTRUCT and UENUM declarations of a tokenized header, with their
 * UFUNCTION and UPROPERTY members; everything else is skipped. Checks the declarations'
 * shape only (types are resolved later). Throws FHeaderToolError at the first declaration
 * it does not understand.
 */
FParsedHeader ParseHeader(const FTokenizedHeader& Header, const std::string& Path);
