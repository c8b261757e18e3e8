# A CUPS server of the test's own, sourced by the print tests: start_private_cupsd DIR
# starts cupsd with everything under DIR, listening only on DIR/cups.sock, with one
# cups-pdf queue "PDF" as the default printer; CUPS_SERVER points there, so the program,
# Qt and lp see this server alone. stop_private_cupsd stops it by its pid. cups-pdf
# writes each job as a PDF into the job owner's ~/PDF folder. Needs root (cupsd drops
# to the lp user for its filters), as on the CI machines.
cupsd_pid=
start_private_cupsd() {
  local dir=$1
  mkdir -p "$dir"/{spool,cache,state,tmp,log}
  chmod 755 "$dir"
  chown lp:lp "$dir"/{spool,cache,state,tmp} 2>/dev/null || true
  cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
CONF
  /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER=$dir/cups.sock
  local _
  for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  lpstat -r >/dev/null 2>&1 || { echo "cupsd did not start: $(cat "$dir/cupsd.out")" >&2; return 1; }
  # pdftocairo turns the job into PostScript for cups-pdf keeping the text's characters,
  # so that pdftotext reads the PDF that comes out.
  lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo 2>/dev/null &&
    lpadmin -d PDF
}
stop_private_cupsd() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
    cupsd_pid=
  fi
}
# Waits until every job of the server is done (completed, cancelled or aborted).
wait_for_jobs() {
  local _
  for _ in $(seq 300); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}
