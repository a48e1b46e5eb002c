# The internet radio's files: the station catalogue "QorRadio.rad" (kept in the sources,
# code page 1251 with CR LF) and the pictures library "QorRadio02.dll", drawn by
# vesrin-radio-art and packed by the resource compiler into a binary resource archive.
# Both go beside the programs and into the installation's data folder; the service gets
# the same catalogue (and the library) in the download area of its shipped content
# (service-content/downloads/progr/cards), which it serves where its data folder has no
# download area of its own.
set(VESRIN_RADIO_CATALOGUE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/radio/QorRadio.rad)
set(VESRIN_RADIO_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/radio)
set(VESRIN_RADIO_CATALOGUE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/QorRadio.rad)
set(VESRIN_RADIO_LIBRARY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/QorRadio02.dll)
set(radio_downloads ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/service-content/downloads/progr/cards)
file(MAKE_DIRECTORY ${VESRIN_RADIO_FOLDER} ${radio_downloads})

add_custom_command(
  OUTPUT ${VESRIN_RADIO_FOLDER}/radio.stamp
  BYPRODUCTS ${VESRIN_RADIO_FOLDER}/radio.qrc
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime
          $<TARGET_FILE:vesrin-radio-art> ${VESRIN_RADIO_FOLDER} ${VESRIN_RADIO_CATALOGUE_SOURCE}
          "${VESRIN_FLAG_FOLDER}"
  COMMAND ${CMAKE_COMMAND} -E touch ${VESRIN_RADIO_FOLDER}/radio.stamp
  DEPENDS vesrin-radio-art ${VESRIN_RADIO_CATALOGUE_SOURCE}
  COMMENT "Drawing the radio pictures"
  VERBATIM)
add_custom_command(
  OUTPUT ${VESRIN_RADIO_LIBRARY}
  COMMAND Qt6::rcc --binary --no-compress -o ${VESRIN_RADIO_LIBRARY} ${VESRIN_RADIO_FOLDER}/radio.qrc
  DEPENDS ${VESRIN_RADIO_FOLDER}/radio.stamp
  WORKING_DIRECTORY ${VESRIN_RADIO_FOLDER}
  COMMENT "Packing the radio library QorRadio02.dll"
  VERBATIM)
add_custom_command(
  OUTPUT ${VESRIN_RADIO_CATALOGUE} ${radio_downloads}/QorRadio.rad ${radio_downloads}/QorRadio02.dll
  COMMAND ${CMAKE_COMMAND} -E copy ${VESRIN_RADIO_CATALOGUE_SOURCE} ${VESRIN_RADIO_CATALOGUE}
  COMMAND ${CMAKE_COMMAND} -E copy ${VESRIN_RADIO_CATALOGUE_SOURCE} ${radio_downloads}/QorRadio.rad
  COMMAND ${CMAKE_COMMAND} -E copy ${VESRIN_RADIO_LIBRARY} ${radio_downloads}/QorRadio02.dll
  DEPENDS ${VESRIN_RADIO_CATALOGUE_SOURCE} ${VESRIN_RADIO_LIBRARY}
  COMMENT "Placing the radio catalogue beside the programs and in the service's downloads"
  VERBATIM)
add_custom_target(vesrin_radio_library ALL
  DEPENDS ${VESRIN_RADIO_LIBRARY} ${VESRIN_RADIO_CATALOGUE} ${radio_downloads}/QorRadio.rad)
vesrin_runtime_files(FILES ${VESRIN_RADIO_LIBRARY} ${VESRIN_RADIO_CATALOGUE})
set(VESRIN_RADIO_DOWNLOADS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/service-content/downloads CACHE INTERNAL
    "the service's shipped download area")
