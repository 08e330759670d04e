#!/bin/sh
# Synthesises one sound effect; the output's extension picks WAV or MP3.
#   render_effect.sh EFFECT.sfx OUT.(wav|mp3) SFXSYNTH SOUNDFONT WORKDIR
# An EFFECT.abc beside the recipe is the effect's instrument layer: it is
# rendered through the music's sound font (as the music is, dry of reverb
# unless it asks for some on a %render line: room, damp, level) and handed
# to sfxsynth, whose recipe mixes it with its own voices.
set -eu
sfx=$1 out=$2 sfxsynth=$3 soundfont=$4 work=$5
name=$(basename "$sfx" .sfx)
mkdir -p "$work"
layer=
abc="${sfx%.sfx}.abc"
if [ -e "$abc" ]; then
  room=0.3 damp=0.4 level=0
  opts=$(sed -n 's/^%render //p' "$abc")
  for kv in $opts; do
    case $kv in
      room=*|damp=*|level=*) eval "${kv%%=*}=\${kv#*=}" ;;
      *) echo "$abc: unknown render option $kv" >&2; exit 1 ;;
    esac
  done
  abc2midi "$abc" -o "$work/se_$name.mid" -silent > "$work/se_$name.log" 2>&1 || { cat "$work/se_$name.log" >&2; exit 1; }
  if grep -E -i 'error|warning' "$work/se_$name.log" >&2; then exit 1; fi
  layer="$work/se_${name}_layer.wav"
  fluidsynth -n -i -q -g 0.5 -r 44100 -O float -T wav -F "$layer" \
    -o synth.reverb.active=1 -o synth.reverb.room-size="$room" -o synth.reverb.damp="$damp" \
    -o synth.reverb.level="$level" -o synth.chorus.active=0 -o synth.cpu-cores=1 \
    -o synth.dynamic-sample-loading=1 \
    "$soundfont" "$work/se_$name.mid" > "$work/se_$name.log" 2>&1 || { cat "$work/se_$name.log" >&2; exit 1; }
fi
case $out in
  *.wav) "$sfxsynth" "$sfx" "$out.part" $layer ;;
  *.mp3)
    wav="$work/se_$name.wav"
    "$sfxsynth" "$sfx" "$wav" $layer
    # CBR with the LAME/Xing header: decoders drop the encoder delay and
    # padding, so the effect starts at once and is not lengthened.
    lame --quiet --noreplaygain -b 160 -q 2 "$wav" "$out.part" ;;
  *) echo "render_effect.sh: $out: expected .wav or .mp3" >&2; exit 1 ;;
esac
mv "$out.part" "$out"
