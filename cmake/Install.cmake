# An installed game looks for its files in ../share/reelmoor from its own folder, so the tree can be moved.
install(TARGETS reelmoor RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/bundled DESTINATION share/reelmoor PATTERN README.md EXCLUDE)
install(FILES packaging/reelmoor.desktop DESTINATION share/applications)
install(FILES assets/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME reelmoor.svg)
install(FILES README.md packaging/NOTICES.md DESTINATION share/doc/reelmoor)

# The full terms of everything NOTICES.md names, as its Debian package states them.
foreach(package fonts-quicksand iso-flags-png-320x240 iso-codes libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
        libfreetype-dev libbullet-dev librecast-dev libsqlite3-dev libglm-dev nlohmann-json3-dev libfmt-dev
        libboost1.81-dev libssl-dev)
    file(REAL_PATH /usr/share/doc/${package}/copyright terms)
    install(FILES ${terms} DESTINATION share/doc/reelmoor/licences RENAME ${package}.txt OPTIONAL)
endforeach()
