# Print preview in print_test, which sources this right after it printed all pages with the
# print dialog's defaults ($jobs is that job): File > Print preview with the same choice
# shows the 24 sheets, is saved as a screenshot, turns a page (on which nothing shows
# beyond the paper), and its Print makes a job whose every page reads as the same page of
# Print galaxy's job; a preview closed prints nothing.
galaxy_job=$jobs
# File > Print preview, the print dialog's choice as it stands; the preview's window.
open_preview() {
  keys alt+f v
  print=$(dialog_window "^Print$") || fail "File, Print preview showed no print dialog"
  settle "$print" || fail "the print dialog did not settle"
  xdotool windowfocus --sync "$print" key alt+p
  dialog_window "^Print preview - 24 sheets$" || fail "no preview of the 24 sheets"
}
preview=$(open_preview)
settle "$preview" || fail "the preview did not settle"
timeout 5 import -window "$preview" "$screens/print-preview.png"
xdotool windowfocus --sync "$preview" key alt+n
settle "$preview" || fail "the preview did not settle after turning a page"
timeout 5 import -window "$preview" "$screens/print-preview-page-2.png"
# Sheet (1,2) has labels that reach past its left edge; the printer cuts them off at its
# printable area, and so does the preview: left of the page is the view's grey alone.
colours=$(convert "$screens/print-preview-page-2.png" -crop 55x700+20+60 +repage -unique-colors \
  -format "%[w]" info:)
[ "$colours" -eq 1 ] || fail "the preview draws beyond the page's edge (see print-preview-page-2.png)"
xdotool windowfocus --sync "$preview" key Return
jobs=$(new_jobs)
[ "$(echo "$jobs" | grep -c .)" -eq 1 ] || fail "the preview's Print made $(echo "$jobs" | grep -c .) jobs"
[ "$(pages "$jobs")" -eq 24 ] || fail "the preview's Print printed $(pages "$jobs") sheets, not 24"
for page in $(seq 24); do
  page_text "$jobs" "$page" >"$work/preview-page.txt"
  page_text "$galaxy_job" "$page" >"$work/galaxy-page.txt"
  cmp -s "$work/preview-page.txt" "$work/galaxy-page.txt" ||
    fail "page $page of the preview's print differs from Print galaxy's: $(diff "$work/galaxy-page.txt" "$work/preview-page.txt" | head -5)"
done
preview=$(open_preview)
settle "$preview" || fail "the preview did not settle"
xdotool windowfocus --sync "$preview" key Escape
[ -z "$(new_jobs 3)" ] || fail "closing the preview printed"
