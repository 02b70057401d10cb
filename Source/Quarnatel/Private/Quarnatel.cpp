// Registers the primary game module with the engine, and with it the program-wide definitions
// of the project: its name, the engine directory, and the memory operators.

#include "Quarnatel.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Quarnatel, "Quarnatel");
