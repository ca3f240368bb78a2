# The programs look for ../share/skyrend/assets from their own folder, so the prefix can be moved.
install(TARGETS skyrend skyrend-server DESTINATION bin)
install(DIRECTORY assets DESTINATION share/skyrend)
install(FILES settings.example.json DESTINATION share/skyrend)
install(FILES packaging/skyrend.desktop DESTINATION share/applications)
install(FILES assets/pictures/logos/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME skyrend.svg)
