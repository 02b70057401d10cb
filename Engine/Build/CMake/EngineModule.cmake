# Engine-style modules.
#
# engine_add_module(<Name> [DIRECTORY <folder>]
#                   [PUBLIC_DEPENDENCIES <module>...] [PRIVATE_DEPENDENCIES <module>...]
#                   [PUBLIC_LIBRARIES <lib>...] [PRIVATE_LIBRARIES <lib>...]
#                   [DEFINITIONS <definition>...] [REGISTRATION_ORDER <class>...])
#
# A module is a folder with Public/ (its interface) and Private/ (its code). It becomes an
# OBJECT library: the objects of every module go into the program as they are, so the static
# registration of reflected types and of the module itself is never dropped by the linker the
# way unreferenced members of a static archive are. Headers that include their .generated.h
# are run through the header tool (EngineReflection.cmake); REGISTRATION_ORDER names the
# classes the module queues first, in that order, whatever order the headers are found in.
# <NAME>_API is defined empty: every module is linked statically.
#
# engine_link_modules(<target> <module>...) links a program with the given modules and every
# module they depend on, directly or not.
#
# engine_project_warnings(<target>) turns on the warnings of the project's own code, as errors.

include(EngineReflection)

function(engine_project_warnings TARGET)
	# offsetof on the reflected structures is how the header tool records property offsets.
	target_compile_options(${TARGET} PRIVATE -Wall -Wextra -Werror -Wno-invalid-offsetof)
	if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
		# A private UPROPERTY is read and written through the reflection, which clang cannot see.
		# Brace elision in tables of cases is plain C++, which g++ does not warn of either.
		target_compile_options(${TARGET} PRIVATE -Wno-unused-private-field -Wno-missing-braces)
	endif()
endfunction()

function(engine_add_module NAME)
	cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DIRECTORY"
		"PUBLIC_DEPENDENCIES;PRIVATE_DEPENDENCIES;PUBLIC_LIBRARIES;PRIVATE_LIBRARIES;DEFINITIONS;REGISTRATION_ORDER")
	if(ARG_UNPARSED_ARGUMENTS)
		message(FATAL_ERROR "engine_add_module(${NAME}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
	endif()
	set(module_dir "${CMAKE_CURRENT_SOURCE_DIR}")
	if(ARG_DIRECTORY)
		get_filename_component(module_dir "${ARG_DIRECTORY}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
	endif()

	file(GLOB_RECURSE module_sources CONFIGURE_DEPENDS "${module_dir}/Private/*.cpp")
	file(GLOB_RECURSE module_headers CONFIGURE_DEPENDS "${module_dir}/Public/*.h" "${module_dir}/Private/*.h")
	list(SORT module_sources)
	list(SORT module_headers)
	if(NOT module_sources)
		# A module of headers only still needs one object for CMake to make a library of it.
		set(module_sources "${CMAKE_BINARY_DIR}/Generated/${NAME}.empty.cpp")
		file(WRITE "${module_sources}" "// ${NAME} has no code of its own.\n")
	endif()

	add_library(${NAME} OBJECT ${module_sources} ${module_headers})
	string(TOUPPER "${NAME}" api_name)
	target_compile_definitions(${NAME} PUBLIC ${api_name}_API= PRIVATE ${ARG_DEFINITIONS})
	target_include_directories(${NAME} PUBLIC "${module_dir}/Public" PRIVATE "${module_dir}/Private")
	target_link_libraries(${NAME}
		PUBLIC ${ARG_PUBLIC_DEPENDENCIES} ${ARG_PUBLIC_LIBRARIES}
		PRIVATE ${ARG_PRIVATE_DEPENDENCIES} ${ARG_PRIVATE_LIBRARIES})
	set_target_properties(${NAME} PROPERTIES
		POSITION_INDEPENDENT_CODE ON
		ENGINE_MODULE_DIRECTORY "${module_dir}"
		ENGINE_MODULE_DEPENDENCIES "${ARG_PUBLIC_DEPENDENCIES};${ARG_PRIVATE_DEPENDENCIES}")
	if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
		# Every module is linked statically, so no definition is ever interposed from another
		# object; without this, g++ would not inline a module's exported functions even into
		# their own source file (the script VM's frame reads, the number conversions).
		target_compile_options(${NAME} PRIVATE -fno-semantic-interposition)
	endif()
	engine_project_warnings(${NAME})
	engine_generate_reflection(${NAME} "${module_dir}" REGISTRATION_ORDER ${ARG_REGISTRATION_ORDER} HEADERS ${module_headers})
endfunction()

# Appends to OUT_VAR the modules of MODULES and all they depend on, each once.
function(engine_collect_modules OUT_VAR)
	set(collected ${${OUT_VAR}})
	foreach(module IN LISTS ARGN)
		if(module STREQUAL "" OR module IN_LIST collected)
			continue()
		endif()
		if(NOT TARGET ${module})
			message(FATAL_ERROR "engine module ${module} is not declared (yet)")
		endif()
		list(APPEND collected ${module})
		get_target_property(dependencies ${module} ENGINE_MODULE_DEPENDENCIES)
		engine_collect_modules(collected ${dependencies})
	endforeach()
	set(${OUT_VAR} ${collected} PARENT_SCOPE)
endfunction()

function(engine_link_modules TARGET)
	set(modules "")
	engine_collect_modules(modules ${ARGN})
	target_link_libraries(${TARGET} PRIVATE ${modules})
endfunction()
