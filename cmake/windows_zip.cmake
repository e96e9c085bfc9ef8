# The Windows zip, "cpack -G ZIP" in the cross build: one folder holding the
# two programs with the macro files and the BASIC token file beside them
# (where their --help says the macro files are), the control file of the machine's ROM names when
# the source tree has it, a short README in English and Ukrainian and the
# notices.
set(TAPELIST_ZIP_MACRO_FILES
  ${PROJECT_SOURCE_DIR}/macros/MacroKR580.asm
  ${PROJECT_SOURCE_DIR}/macros/MacroMADL.asm
  ${PROJECT_SOURCE_DIR}/macros/BasicPK01.asm)
set(TAPELIST_CONTROL_FILE ${PROJECT_SOURCE_DIR}/share/tapelist/lvov-pk01.ctl
    CACHE FILEPATH "The control file of the ROM names that goes into the Windows zip, if it exists")

install(TARGETS tapelist-std tapelist-alg RUNTIME DESTINATION .)
install(FILES ${TAPELIST_ZIP_MACRO_FILES} DESTINATION .)
set(TAPELIST_ZIP_CONTROL_EN "")
set(TAPELIST_ZIP_CONTROL_UK "")
if(EXISTS ${TAPELIST_CONTROL_FILE})
  get_filename_component(control_name ${TAPELIST_CONTROL_FILE} NAME)
  install(FILES ${TAPELIST_CONTROL_FILE} DESTINATION .)
  # Its line among the README's files, in each language.
  set(TAPELIST_ZIP_CONTROL_EN
      "    ${control_name}                        the PK-01 ROM's routine names, for a control file option\r\n")
  set(TAPELIST_ZIP_CONTROL_UK
      "    ${control_name}                        імена підпрограм ПЗП ПК-01, для параметра файлу керування\r\n")
endif()

# Text files with Windows line ends; the README is UTF-8 and starts with a
# byte order mark, so that every Notepad reads its Ukrainian right.
set(TAPELIST_ZIP_TEXT_DIR ${PROJECT_BINARY_DIR}/zip-text)
configure_file(${PROJECT_SOURCE_DIR}/docs/windows/README.txt ${TAPELIST_ZIP_TEXT_DIR}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/docs/copyright ${TAPELIST_ZIP_TEXT_DIR}/copyright.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${TAPELIST_ZIP_TEXT_DIR}/README.txt ${TAPELIST_ZIP_TEXT_DIR}/copyright.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tapelist)
set(CPACK_PACKAGE_VENDOR "tapelist")
set(CPACK_PACKAGE_FILE_NAME tapelist-${PROJECT_VERSION}-windows-x86)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
