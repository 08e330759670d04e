#!/bin/sh
# Synthesises one sound effect; the output's extension picks WAV or MP3.
#   render_effect.sh EFFECT.sfx OUT.(wav|mp3) SFXSYNTH WORKDIR
set -eu
sfx=$1 out=$2 sfxsynth=$3 work=$4
case $out in
  *.wav) "$sfxsynth" "$sfx" "$out.part" ;;
  *.mp3)
    mkdir -p "$work"
    wav="$work/se_$(basename "$sfx" .sfx).wav"
    "$sfxsynth" "$sfx" "$wav"
    # CBR with the LAME/Xing header: decoders drop the encoder delay and
    # padding, so the effect starts at once and is not lengthened.
    lame --quiet --noreplaygain -b 160 -q 2 "$wav" "$out.part" ;;
  *) echo "render_effect.sh: $out: expected .wav or .mp3" >&2; exit 1 ;;
esac
mv "$out.part" "$out"
