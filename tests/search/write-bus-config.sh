#!/bin/sh
# Writes WORK/bus.conf: a session bus listening in WORK whose only activatable services are
# those installed under WORK/prefix, for the search service's tests and figures.
# Usage: write-bus-config.sh WORK
set -eu
work=$1
cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <servicedir>$work/prefix/share/dbus-1/services</servicedir>
  <!-- As Debian's session bus allows: a burst of calls in flight is no fault. -->
  <limit name="max_replies_per_connection">50000</limit>
  <limit name="max_incoming_bytes">1000000000</limit>
  <limit name="max_outgoing_bytes">1000000000</limit>
  <limit name="max_message_size">1000000000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
