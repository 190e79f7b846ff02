# How a folder becomes a library.

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
link_libraries(fmt::fmt)

# A precompiled header fits one optimisation level only, so there are two.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Empty.cpp CONTENT "")
foreach(pch IN ITEMS gw_pch gw_pch_hot)
  add_library(${pch} OBJECT ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
  target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endforeach()
target_compile_options(gw_pch_hot PRIVATE -O2)

# gravelwyn_library(name [HOT] [SOURCES globs...] [EXCLUDE regex] [LINKS libraries...])
#
# A static library of the sources that match the globs, by default all below the current folder. HOT code is
# optimised in every build, since the tests spend their time in it.
function(gravelwyn_library name)
  cmake_parse_arguments(ARG "HOT" "EXCLUDE" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES *.cpp)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  add_dependencies(${name} gw_protocol_headers)
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE -O2)
    target_precompile_headers(${name} REUSE_FROM gw_pch_hot)
  else()
    target_precompile_headers(${name} REUSE_FROM gw_pch)
  endif()
endfunction()

# gravelwyn_client_library(name ...)
#
# The same, and a part of the client. Components register themselves when the program starts and only templates name
# them, so the linker has to take these libraries whole.
function(gravelwyn_client_library name)
  gravelwyn_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GRAVELWYN_CLIENT_LIBRARIES ${name})
endfunction()

# Links the whole client into an executable.
function(gravelwyn_link_client target)
  get_property(libraries GLOBAL PROPERTY GRAVELWYN_CLIENT_LIBRARIES)
  list(JOIN libraries "," names)
  target_link_libraries(${target} PRIVATE ${libraries})
  set_target_properties(${target} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${names}")
  add_dependencies(${target} gw_protocol_headers gw_content)
endfunction()

# gravelwyn_generate_records(variable PROTOS files... MODULES files... [EXTRA files...] [DEPENDS files...])
#
# Runs protoc with our plugin over the PROTOS. It writes a .pb.h and a .pb.cpp for each of the MODULES, and the EXTRA
# files; their paths are appended to the variable.
function(gravelwyn_generate_records variable)
  cmake_parse_arguments(ARG "" "" "PROTOS;MODULES;EXTRA;DEPENDS" ${ARGN})
  set(outputs ${ARG_EXTRA})
  foreach(module IN LISTS ARG_MODULES)
    cmake_path(RELATIVE_PATH module BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    cmake_path(REMOVE_EXTENSION module)
    list(APPEND outputs ${PROJECT_BINARY_DIR}/generated/${module}.pb.h ${PROJECT_BINARY_DIR}/generated/${module}.pb.cpp)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND protoc --plugin=$<TARGET_FILE:protoc-gen-gravelwyn> --gravelwyn_out=${PROJECT_BINARY_DIR}/generated
            --proto_path=${PROJECT_SOURCE_DIR} ${ARG_PROTOS}
    DEPENDS protoc-gen-gravelwyn ${ARG_PROTOS} ${ARG_DEPENDS}
    COMMENT "Generating records")
  set(${variable} ${${variable}} ${outputs} PARENT_SCOPE)
endfunction()
