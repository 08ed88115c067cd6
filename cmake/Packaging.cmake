# A Debian package of the installation: `cpack` in the build folder writes codework_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME codework)
set(CPACK_PACKAGE_VENDOR "The Codework developers")
set(CPACK_PACKAGE_CONTACT "The Codework developers <codework@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the lines of the long description shorter than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Codework keeps projects and the hours worked on them, customers and their"
    "change wishes, invoices, licences and mails sent in one database file, and"
    "types hour lists, wish lists and invoices into documents from ODF templates.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY codework)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/codework/codework")
# The libraries the programs link, as dpkg-shlibdeps finds them (libmdb through the Access
# reader); Qt's window-system plugins, which nothing links, the fonts the templates name (Latin,
# Greek and Cyrillic in Liberation Sans, CJK in Noto Sans CJK, the rest in DejaVu Sans) and the
# word processor that opens the documents are named by hand, as are Qt's own translations for
# its dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, xdg-utils, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
