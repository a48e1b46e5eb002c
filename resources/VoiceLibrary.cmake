# The voice library "QorCVoice3.dll": 52 spoken card names in each of the ten languages,
# spoken by espeak-ng at build time and packed by the resource compiler into a binary
# resource archive beside the programs. One command a language, so the build speaks
# them side by side; a language is spoken again only when the speaking tool changed.
set(VESRIN_VOICE_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/voices)
file(MAKE_DIRECTORY ${VESRIN_VOICE_FOLDER})
set(voice_stamps "")
foreach(language Eng Rus Deu Fra Spa Chi Ita Cze Jap Kor)
  add_custom_command(
    OUTPUT ${VESRIN_VOICE_FOLDER}/${language}.stamp
    COMMAND $<TARGET_FILE:vesrin-voices> speak ${language} ${VESRIN_VOICE_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E touch ${VESRIN_VOICE_FOLDER}/${language}.stamp
    DEPENDS vesrin-voices
    COMMENT "Speaking the card names (${language})"
    VERBATIM)
  list(APPEND voice_stamps ${VESRIN_VOICE_FOLDER}/${language}.stamp)
endforeach()
add_custom_command(
  OUTPUT ${VESRIN_VOICE_FOLDER}/voices.qrc
  COMMAND $<TARGET_FILE:vesrin-voices> qrc ${VESRIN_VOICE_FOLDER}
  DEPENDS vesrin-voices
  VERBATIM)
set(VESRIN_VOICE_LIBRARY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/QorCVoice3.dll)
add_custom_command(
  OUTPUT ${VESRIN_VOICE_LIBRARY}
  COMMAND Qt6::rcc --binary --threshold 30 -o ${VESRIN_VOICE_LIBRARY} ${VESRIN_VOICE_FOLDER}/voices.qrc
  DEPENDS ${voice_stamps} ${VESRIN_VOICE_FOLDER}/voices.qrc
  WORKING_DIRECTORY ${VESRIN_VOICE_FOLDER}
  COMMENT "Packing the voice library QorCVoice3.dll"
  VERBATIM)
add_custom_target(vesrin_voice_library ALL DEPENDS ${VESRIN_VOICE_LIBRARY})
vesrin_runtime_files(FILES ${VESRIN_VOICE_LIBRARY})
