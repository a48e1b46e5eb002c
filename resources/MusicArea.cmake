# The music area of vesrin-service: our own songs, composed as MIDI by vesrin-songs,
# rendered through FluidSynth and encoded to MP3 with lame, and the playlist page that
# names them. They go to the service's shipped content folder beside the programs
# (service-content/musik), where the service finds them when its data folder has no
# music area of its own. File names are the artist, "~" and the title, with underscores
# for blanks.
set(VESRIN_SONGS
  "Lantern_Street~Evening_Trick"
  "Mira_Solenne~Rain_over_the_Deck"
  "The_Four_Seats~Bossa_for_a_Lead"
  "Clubs_and_Crowns~Shoot_the_Moon"
  "Mira_Solenne~Music_Box_Hearts"
  "Quiet_Table_Trio~After_the_Last_Trick")
set(VESRIN_MUSIC_FOLDER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/service-content/musik)
set(song_work ${CMAKE_CURRENT_BINARY_DIR}/songs)
file(MAKE_DIRECTORY ${VESRIN_MUSIC_FOLDER} ${song_work})

find_program(VESRIN_LAME lame)
if(NOT VESRIN_LAME)
  message(WARNING "lame not found: the service's music area gets no songs (install lame)")
  return()
endif()

set(song_files "")
set(playlist "")
set(number 0)
foreach(song IN LISTS VESRIN_SONGS)
  # The MIDI and WAV steps work under plain numbered names; only the MP3 carries the
  # artist and the title.
  set(midi ${song_work}/song${number}.mid)
  set(wav ${song_work}/song${number}.wav)
  set(mp3 ${VESRIN_MUSIC_FOLDER}/${song}.mp3)
  add_custom_command(
    OUTPUT ${mp3}
    COMMAND $<TARGET_FILE:vesrin-songs> midi ${number} ${midi}
    COMMAND $<TARGET_FILE:vesrin-songs> render ${midi} ${wav}
    COMMAND ${VESRIN_LAME} --quiet --preset standard ${wav} ${mp3}
    COMMAND ${CMAKE_COMMAND} -E remove ${wav}
    DEPENDS vesrin-songs
    COMMENT "Making the song ${song}.mp3"
    VERBATIM)
  list(APPEND song_files ${mp3})
  string(APPEND playlist "${song}.mp3\n")
  math(EXPR number "${number} + 1")
endforeach()
file(CONFIGURE OUTPUT ${VESRIN_MUSIC_FOLDER}/_playlist.html CONTENT "${playlist}")
add_custom_target(vesrin_music_area ALL DEPENDS ${song_files})
set(VESRIN_MUSIC_FOLDER ${VESRIN_MUSIC_FOLDER} CACHE INTERNAL "the service's shipped music area")
