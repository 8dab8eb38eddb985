# The Debian package (`make deb`, or `cpack -G DEB` in a build folder): the
# programs, the data and the desktop files under /usr. The libraries it needs
# are found by dpkg-shlibdeps from the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kugelwerkbl)
set(CPACK_PACKAGE_VENDOR Kugelwerk)
set(CPACK_PACKAGE_CONTACT "Kugelwerk <reparatur@kugelwerk.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.kugelwerk.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tipprunden-Verwaltung für eine Fußballsaison")
set(CPACK_PACKAGE_DESCRIPTION
  "Kugelwerk BL führt die Tipprunde einer Fußballsaison: Teams und Spielplan, \
Tipper, Punkt- und Geldregeln, Ergebnisse und Tipps, Tabellen, Kasse und \
Statistik. Tipps kommen aus der Zwischenablage oder einem POP3-/IMAP-Postfach; \
HTML-Seiten und eine ganze Homepage mit Tippformularen entstehen auf Knopfdruck \
und gehen per FTP auf den Server. Dazu kugelwerkbl-cli für dieselbe Arbeit \
ohne Fenster.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in German (qtbase_de).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# Charts and pages are laid out with Arial's metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
