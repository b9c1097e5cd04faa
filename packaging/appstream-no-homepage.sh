#!/bin/sh
# The game has no homepage. AppStream 1.0's validator (Debian 13 on) warns
# of a desktop application without one, and lets exactly that warning be
# lowered for a component that has none; older validators know no such
# check and refuse the option. Prints the option that lowers it where the
# installed validator makes the check, and nothing elsewhere.
#
#   appstreamcli validate --no-net $(packaging/appstream-no-homepage.sh) FILE
version=$(appstreamcli --version 2>/dev/null | sed -n 's/^AppStream version: //p')
if [ -n "$version" ] && dpkg --compare-versions "$version" ge 1.0; then
  echo --override=url-homepage-missing=info
fi
