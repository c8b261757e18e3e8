#!/bin/sh
# Fails when a program carries any of the testing backend's code: its namespace, or the
# recording printers that only tests print on. A program without symbols cannot be told
# and fails too.
status=0
for program in "$@"; do
  symbols=$(nm -C "$program") || exit 2
  if [ -z "$symbols" ]; then
    echo "$program: no symbols to look at" >&2
    exit 2
  fi
  found=$(printf '%s\n' "$symbols" | grep -E 'platform::testing::|RecordingPrinter' | cut -d' ' -f3- | head -20)
  if [ -n "$found" ]; then
    printf '%s carries testing code:\n%s\n' "$program" "$found" >&2
    status=1
  fi
done
exit $status
