#!/bin/sh
# Renders one piece: ABC -> MIDI -> FluidSynth -> seamless loop -> MP3.
#   render_music.sh PIECE.abc OUT.mp3 MUSICLOOP SOUNDFONT WORKDIR
# A piece may set its own render options on a line of the form
#   %render rms=-24 peak=-8 room=0.6 damp=0.3 width=0.8 level=0.5 chorus=0 phrase=4 breathe=0.3
# phrase and breathe shape its dynamics: phrases of that many bars swell and
# ease off by that fraction (musicloop breathe); breathe=0 leaves it as written.
set -eu
abc=$1 out=$2 musicloop=$3 soundfont=$4 work=$5
name=$(basename "$abc" .abc)
tmp="$work/$name"
mkdir -p "$tmp"

rms=-24 peak=-8 room=0.5 damp=0.3 width=0.8 level=0.45 chorus=1 phrase=4 breathe=0.3
opts=$(sed -n 's/^%render //p' "$abc")
for kv in $opts; do
  case $kv in
    rms=*|peak=*|room=*|damp=*|width=*|level=*|chorus=*|phrase=*|breathe=*) eval "${kv%%=*}=\${kv#*=}" ;;
    *) echo "$abc: unknown render option $kv" >&2; exit 1 ;;
  esac
done

abc2midi "$abc" -o "$tmp/piece.mid" -silent > "$tmp/abc2midi.log" 2>&1 || { cat "$tmp/abc2midi.log" >&2; exit 1; }
# A warning means a voice is out of step (a bar of the wrong length): refuse it.
if grep -E -i 'error|warning' "$tmp/abc2midi.log" >&2; then exit 1; fi
"$musicloop" breathe "$tmp/piece.mid" "$tmp/shaped.mid" "$phrase" "$breathe"
loop=$("$musicloop" extend "$tmp/shaped.mid" "$tmp/render.mid" 4)

# FluidSynth renders as fast as it can into a float file: no audio driver, no
# dither, a fixed sample rate; the same MIDI file always gives the same bytes.
# The sound font's samples are loaded only for the instruments the piece
# uses (it is compressed, and decoding all of it would cost more than the
# rendering).
fluidsynth -n -i -q -g 0.5 -r 44100 -O float -T wav -F "$tmp/render.wav" \
  -o synth.reverb.room-size="$room" -o synth.reverb.damp="$damp" \
  -o synth.reverb.width="$width" -o synth.reverb.level="$level" \
  -o synth.chorus.active="$chorus" -o synth.cpu-cores=1 -o synth.dynamic-sample-loading=1 \
  "$soundfont" "$tmp/render.mid" > "$tmp/fluidsynth.log" 2>&1 || { cat "$tmp/fluidsynth.log" >&2; exit 1; }

"$musicloop" wrap "$tmp/render.wav" "$tmp/loop.wav" "$loop" "$rms" "$peak"
# CBR keeps the LAME/Xing header with the exact encoder delay and padding, so
# gapless decoders (mpg123 in SDL2_mixer, lame --decode) give back the loop
# sample for sample.
lame --quiet --noreplaygain -b 160 -q 2 "$tmp/loop.wav" "$out.part"
mv "$out.part" "$out"
rm -f "$tmp/render.wav"
