#include "QuarnatelGameModeBase.h"
