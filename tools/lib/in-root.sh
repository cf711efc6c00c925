# shellcheck shell=bash
# What the steps inside a bare root share (tools/lib/*-in-root): fresh_root_run copies
# this file beside them, as /in-root.sh. The caller sets `tool`, its name in messages.
#   step TEXT...             "TOOL: $ TEXT", the step about to run
#   fail TEXT...             "TOOL: TEXT" on standard error, and exits 1
#   apt_install PACKAGE...   apt-get install, quietly, without recommended packages
step() { echo "${step_tool:?}: \$ $*"; }
fail() {
    echo "${step_tool:?}: $*" >&2
    exit 1
}
apt_install() { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null; }
