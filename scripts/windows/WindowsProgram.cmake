# Windows only: the icon and version resources of the executables. Included by the top-level
# CMakeLists.txt when building for Windows; build.sh makes the program folder and installer.

# The icon, drawn from the one SVG drawing by the host's rsvg-convert and ImageMagick.
find_program(DRAVENT_RSVG rsvg-convert REQUIRED)
find_program(DRAVENT_MAGICK convert REQUIRED)
set(DRAVENT_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/dravent.svg)
set(DRAVENT_ICO ${PROJECT_BINARY_DIR}/windows/dravent.ico)
set(DRAVENT_ICON_STEPS)
set(DRAVENT_ICON_PNGS)
foreach(SIZE 16 24 32 48 64 256)
    set(PNG ${PROJECT_BINARY_DIR}/windows/icon-${SIZE}.png)
    list(APPEND DRAVENT_ICON_STEPS COMMAND ${DRAVENT_RSVG} -w ${SIZE} -h ${SIZE}
        ${DRAVENT_ICON_SVG} -o ${PNG})
    list(APPEND DRAVENT_ICON_PNGS ${PNG})
endforeach()
add_custom_command(OUTPUT ${DRAVENT_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
    ${DRAVENT_ICON_STEPS}
    COMMAND ${DRAVENT_MAGICK} ${DRAVENT_ICON_PNGS} ${DRAVENT_ICO}
    DEPENDS ${DRAVENT_ICON_SVG}
    COMMENT "Drawing the Windows icon" VERBATIM)
add_custom_target(dravent_windows_icon DEPENDS ${DRAVENT_ICO})

# The version resource of each program: its name, description and the project's version.
function(dravent_windows_resources TARGET DESCRIPTION)
    set(DRAVENT_RC_NAME ${TARGET})
    set(DRAVENT_RC_DESCRIPTION ${DESCRIPTION})
    string(REPLACE "." "," DRAVENT_RC_VERSION_COMMAS "${PROJECT_VERSION}.0")
    set(RC ${PROJECT_BINARY_DIR}/windows/${TARGET}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/scripts/windows/program.rc.in ${RC} @ONLY)
    target_sources(${TARGET} PRIVATE ${RC})
    set_source_files_properties(${RC} PROPERTIES OBJECT_DEPENDS ${DRAVENT_ICO})
    add_dependencies(${TARGET} dravent_windows_icon)
endfunction()
