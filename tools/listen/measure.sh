#!/usr/bin/env bash
# Listens to the media as a person would, by numbers: a few spoken card names of the
# voice library, the first seconds of the background tune and of a song of the service's
# music area are written to build/listen/ and measured with sox (length, peak and RMS
# level in dBFS). A clip is flagged when it is silent (RMS below -45 dBFS) or clips
# (peak at full scale).
#   tools/listen/measure.sh [BUILD-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
out=$build/listen
mkdir -p "$out"

# Voices as the build spoke them, before packing.
for voice in pi3qvoiceeng pi3qvoicerus pi3qvoicedeu pi3qvoicechi pi3qvoicejap pi3qvoicekor ch5avoicefra kr02voicecze; do
  cp "$build/resources/voices/$voice.wav" "$out/$voice.wav"
done
# The background tune through FluidSynth, cut to its first 12 seconds.
"$build/tools/vesrin-songs" render "$build/resources/generated/midisong.mid" "$out/tune-full.wav"
sox "$out/tune-full.wav" "$out/tune.wav" trim 0 12
rm -f "$out/tune-full.wav"
# A song of the music area as the service sends it (MP3), its first 12 seconds.
song=$(head -n 1 "$build/bin/service-content/musik/_playlist.html")
sox "$build/bin/service-content/musik/$song" "$out/song.wav" trim 0 12

printf '%-18s %8s %9s %9s  %s\n' clip seconds peak_dB rms_dB verdict
for clip in "$out"/*.wav; do
  stats=$(sox "$clip" -n stats 2>&1)
  length=$(soxi -D "$clip")
  peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
  rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
  verdict=ok
  awk -v r="$rms" 'BEGIN {exit !(r < -45)}' && verdict=SILENT
  awk -v p="$peak" 'BEGIN {exit !(p > -0.1)}' && verdict=CLIPS
  printf '%-18s %8.2f %9s %9s  %s\n' "$(basename "$clip" .wav)" "$length" "$peak" "$rms" "$verdict"
done
