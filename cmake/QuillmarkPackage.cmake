# The Debian package, built by CPack (`make package`): the program, its launcher entry,
# software-centre description and icons, a manual page, and the files Debian's policy asks of
# every package. Its dependencies are the shared libraries dpkg-shlibdeps finds in the program,
# plus the fonts the windows are designed in.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/quillmark)
set(package_dir ${CMAKE_BINARY_DIR}/packaging)

# The changelog's one entry is this release, dated by its release date.
execute_process(COMMAND date -u -R -d "${QUILLMARK_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE QUILLMARK_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(packaging/changelog.in ${package_dir}/changelog @ONLY)
configure_file(packaging/quillmark.1.in ${package_dir}/quillmark.1 @ONLY)
# Debian's gzip -9n: best compression and no time stamp, so the same source gives the same file.
foreach(page changelog quillmark.1)
  execute_process(COMMAND gzip -9nc ${package_dir}/${page} OUTPUT_FILE ${package_dir}/${page}.gz)
endforeach()

install(FILES packaging/copyright ${package_dir}/changelog.gz DESTINATION ${package_doc})
install(FILES ${package_dir}/quillmark.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "Veltrix Software")
set(CPACK_PACKAGE_CONTACT "Veltrix Software <quillmark@veltrix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score the PTSD Checklist, military version (PCL-M)")
file(READ packaging/description.txt CPACK_PACKAGE_DESCRIPTION)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
