#!/usr/bin/env bash
# Redraws this folder's screenshots: make.sh [BIN] (see ../shoot.sh).
ADS=instant exec "$(dirname "$0")/../shoot.sh" desktop "$@"
