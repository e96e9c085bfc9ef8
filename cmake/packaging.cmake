# The manual page, the notices, and the packages: on Linux the Debian
# package that "cpack -G DEB" builds from everything "cmake --install" puts
# in place; on Windows the zip of cmake/windows_zip.cmake.
include(GNUInstallDirs)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_zip.cmake)
  return()
endif()

# A file compressed as Debian wants it, gzip -9n: smallest, and no name or
# time stamp inside, so the same input gives the same bytes.
function(tapelist_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

# One page, tapelist(1); the three program names are links to it.
set(TAPELIST_MAN_DIR ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${TAPELIST_MAN_DIR})
tapelist_gzip(${PROJECT_SOURCE_DIR}/docs/tapelist.1 ${TAPELIST_MAN_DIR}/tapelist.1.gz)
tapelist_gzip(${PROJECT_SOURCE_DIR}/docs/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(tapelist_compressed_docs ALL
  DEPENDS ${TAPELIST_MAN_DIR}/tapelist.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${TAPELIST_MAN_DIR}/tapelist.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(alias tapelist-std tapelist-alg tapelist-verify)
  file(CREATE_LINK tapelist.1.gz ${TAPELIST_MAN_DIR}/${alias}.1.gz SYMBOLIC)
  install(FILES ${TAPELIST_MAN_DIR}/${alias}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Whoever builds the package for a distribution puts their own address here.
set(TAPELIST_PACKAGE_CONTACT "tapelist maintainers <maintainers@tapelist.example>"
    CACHE STRING "The Maintainer of the Debian package")

set(CPACK_PACKAGE_NAME tapelist)
set(CPACK_PACKAGE_VENDOR "tapelist")
set(CPACK_PACKAGE_CONTACT "${TAPELIST_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "list PK-01 Lvov LVT tape images as FASM source that assembles back into the tape")
set(CPACK_PACKAGE_DESCRIPTION
    "tapelist-std and tapelist-alg read an LVT tape image of 8080 (KR580) machine\n\
code, tell code from data by following its control flow, and write\n\
Project.asm: FASM source, in KR580 or MADL mnemonics, that assembles back\n\
into the same tape image. tapelist-verify checks that round trip; the macro\n\
files for FASM are included, and so are the C header and pkg-config file of\n\
libtapelist-opcodes, the library of the opcode tables.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fasm)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs and the library go in stripped; the shlibs file names the
# library's soname, and the ldconfig trigger brings its link up to date.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
