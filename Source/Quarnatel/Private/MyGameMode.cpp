#include "MyGameMode.h"
