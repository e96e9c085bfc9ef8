# The manual page, the notices, and the Debian package that "cpack -G DEB"
# builds from everything "cmake --install" puts in place.
include(GNUInstallDirs)

# One page, tapelist(1); the three program names lead to it.
install(FILES ${PROJECT_SOURCE_DIR}/docs/tapelist.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(alias tapelist-std tapelist-alg tapelist-verify)
  file(WRITE ${PROJECT_BINARY_DIR}/man/${alias}.1 ".so man1/tapelist.1\n")
  install(FILES ${PROJECT_BINARY_DIR}/man/${alias}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tapelist)
set(CPACK_PACKAGE_VENDOR "tapelist")
set(CPACK_PACKAGE_CONTACT "tapelist maintainers <tapelist@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "list PK-01 Lvov LVT tape images as FASM source that assembles back into the tape")
set(CPACK_PACKAGE_DESCRIPTION
    "tapelist-std and tapelist-alg read an LVT tape image of 8080 (KR580) machine\n\
code, tell code from data by following its control flow, and write\n\
Project.asm: FASM source, in KR580 or MADL mnemonics, that assembles back\n\
into the same tape image. tapelist-verify checks that round trip; the macro\n\
files for FASM are included.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fasm)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
