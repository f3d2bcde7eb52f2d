# Configures, builds and runs the consumer program against the MGrids
# package, found in the build tree (MODE build-tree) or in a fresh install
# of it into a folder of its own (MODE install).
#
# Expects MODE, MGRIDS_BUILD_DIR, CONSUMER_SOURCE_DIR, WORK_DIR, GENERATOR,
# MAKE_PROGRAM, CXX_COMPILER, Qt6_DIR and LINKER_FLAGS.

file(REMOVE_RECURSE ${WORK_DIR})

if(MODE STREQUAL "install")
  set(prefix ${WORK_DIR}/prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${MGRIDS_BUILD_DIR} --prefix ${prefix}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
elseif(MODE STREQUAL "build-tree")
  set(prefix ${MGRIDS_BUILD_DIR})
else()
  message(FATAL_ERROR "MODE must be build-tree or install, not '${MODE}'")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
                        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                        -DCMAKE_PREFIX_PATH=${prefix} -DQt6_DIR=${Qt6_DIR}
                        -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WORK_DIR}/build/consumer COMMAND_ERROR_IS_FATAL ANY)
