// The primary game module of Quarnatel.
#pragma once

#include "CoreMinimal.h"
