# What makes the two programs Windows programs: the GUI subsystem, no DLL
# beside the .exe, the exports with their ordinals, and an image base of
# their own, so that another program can load an .exe with LoadLibrary and
# call the table functions where the image was linked to lie.
set(TAPELIST_EXPORT_DEF ${CMAKE_CURRENT_SOURCE_DIR}/tables/exports.def)
set(TAPELIST_IMAGE_BASE_std 0x2C000000)
set(TAPELIST_IMAGE_BASE_alg 0x2D000000)

foreach(dialect std alg)
  target_link_options(tapelist-${dialect} PRIVATE
    -mwindows -static -static-libgcc -static-libstdc++ "LINKER:--strip-debug"
    ${TAPELIST_EXPORT_DEF}
    "LINKER:--image-base,${TAPELIST_IMAGE_BASE_${dialect}}")
  set_property(TARGET tapelist-${dialect} APPEND PROPERTY LINK_DEPENDS ${TAPELIST_EXPORT_DEF})
endforeach()

# A program loaded by another gets no C runtime start-up and may get no
# imports resolved: the table functions must call nothing, not even a
# memcpy that the optimiser makes of a byte loop.
set_source_files_properties(tables/table_exports.cpp PROPERTIES
  COMPILE_OPTIONS -fno-tree-loop-distribute-patterns)
