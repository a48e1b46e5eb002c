vesrin_fuzz_target(Playlist SOURCES PlaylistFuzz.cpp LIBS vesrin_media_codec)
