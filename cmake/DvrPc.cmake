# The PC suite's output folder: every PC library and program goes into <build>/pc/, the control's folder, under the
# product's own file name (no "lib" prefix, ".so" for libraries), finds its neighbours there ($ORIGIN) and exports
# only what it marks.
set(DVR_PC_DIR ${CMAKE_BINARY_DIR}/pc)

# dvr_pc_output(<target>): put one PC library or program into ${DVR_PC_DIR}.
function(dvr_pc_output target)
    set_property(GLOBAL APPEND PROPERTY DVR_PC_TARGETS ${target})
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${DVR_PC_DIR}
        RUNTIME_OUTPUT_DIRECTORY ${DVR_PC_DIR}
        PREFIX ""
        C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
        BUILD_RPATH "$ORIGIN"
        INSTALL_RPATH "$ORIGIN")
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
        set_target_properties(${target} PROPERTIES SUFFIX ".so")
    endif()
endfunction()
