# SPDX-License-Identifier: MIT
# Sourced by the set-up scripts. A command that fails ends the script with one line naming the
# script, the step it was in, the command and its exit status, and where the step's full log
# is. A script names its step with `step "…"` and its log with `step_log FILE`.
set -E
zandor_step="starting"
zandor_log=""
step() {
  zandor_step=$1
  zandor_log=""
}
step_log() { zandor_log=$1; }

# Ends the script saying which command of the current step failed.
# Usage: failed STATUS COMMAND_TEXT
failed() {
  trap - ERR
  echo "${0##*/}: failed while ${zandor_step}: '$2' exited with status $1" >&2
  if [[ -n $zandor_log ]]; then
    echo "${0##*/}: the full log is $zandor_log" >&2
  fi
  exit "$1"
}

# Runs a command with its output appended to LOG; when it fails, shows the log's last lines and
# ends the script saying so.
# Usage: run_logged LOG COMMAND [ARGUMENTS...]
run_logged() {
  local log=$1 status=0
  shift
  zandor_log=$log
  "$@" >>"$log" 2>&1 || status=$?
  if ((status != 0)); then
    tail -n 40 "$log" >&2
    failed "$status" "$*"
  fi
}

trap 'failed $? "$BASH_COMMAND"' ERR
