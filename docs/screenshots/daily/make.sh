#!/usr/bin/env bash
# Redraws this folder's screenshots: make.sh [BIN] (see ../shoot.sh).
ADS=instant CLOCK='2026-12-23 11:58:00' exec "$(dirname "$0")/../shoot.sh" daily "$@"
