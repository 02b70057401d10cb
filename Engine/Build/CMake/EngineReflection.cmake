# The header tool's place in the build.
#
# engine_generate_reflection(<module> <module folder> [REGISTRATION_ORDER <class>...] HEADERS <header>...)
# runs the header tool over the module's headers that include their .generated.h, into
# ${CMAKE_BINARY_DIR}/Generated/<module>: <Stem>.generated.h and <Stem>.gen.cpp for each, and
# <module>.init.gen.cpp for the module's package and the queueing of its classes: those that
# REGISTRATION_ORDER names first, in that order, then the others in header order. The generated
# sources are compiled as part of the module; the folder is on the module's public include
# path, because its headers include their generated ones.

function(engine_generate_reflection MODULE MODULE_DIR)
	cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "REGISTRATION_ORDER;HEADERS")
	set(reflected_headers "")
	foreach(header IN LISTS ARG_HEADERS)
		get_filename_component(stem "${header}" NAME_WE)
		file(STRINGS "${header}" generated_includes REGEX "#[ \t]*include[ \t]+\"${stem}\\.generated\\.h\"")
		if(generated_includes)
			list(APPEND reflected_headers "${header}")
		endif()
	endforeach()
	if(NOT reflected_headers)
		return()
	endif()

	set(output_dir "${CMAKE_BINARY_DIR}/Generated/${MODULE}")
	set(outputs "${output_dir}/${MODULE}.init.gen.cpp")
	foreach(header IN LISTS reflected_headers)
		get_filename_component(stem "${header}" NAME_WE)
		list(APPEND outputs "${output_dir}/${stem}.generated.h" "${output_dir}/${stem}.gen.cpp")
	endforeach()

	set(order_option "")
	if(ARG_REGISTRATION_ORDER)
		string(REPLACE ";" "," registration_order "${ARG_REGISTRATION_ORDER}")
		set(order_option --registration-order "${registration_order}")
	endif()

	add_custom_command(
		OUTPUT ${outputs}
		COMMAND HeaderTool
			--module ${MODULE}
			${order_option}
			--root "${CMAKE_SOURCE_DIR}"
			--module-dir "${MODULE_DIR}"
			--output "${output_dir}"
			${reflected_headers}
		DEPENDS HeaderTool ${reflected_headers}
		COMMENT "Header tool: ${MODULE}"
		VERBATIM)
	target_sources(${MODULE} PRIVATE ${outputs})
	target_include_directories(${MODULE} PUBLIC "${output_dir}")
endfunction()
