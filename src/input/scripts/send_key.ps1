# Presses one named key once through the system input queue. The storage tool starts this script
# with administrator rights when the game runs with more rights than the tool itself.
param(
    [Parameter(Mandatory = $true)][string]$Key
)
$ErrorActionPreference = 'Stop'

$virtualKeys = @{
    'numlock' = 0x90; 'backspace' = 0x08; 'tab' = 0x09; 'enter' = 0x0D; 'shift' = 0x10; 'ctrl' = 0x11
    'alt' = 0x12; 'esc' = 0x1B; 'space' = 0x20; 'a' = 0x41; 'e' = 0x45; 'i' = 0x49; 'k' = 0x4B
    'p' = 0x50; 'q' = 0x51
}
foreach ($digit in 0..9) {
    $virtualKeys["$digit"] = 0x30 + $digit
    $virtualKeys["num$digit"] = 0x60 + $digit
}
foreach ($number in 1..9) { $virtualKeys["f$number"] = 0x70 + $number - 1 }

$name = $Key.ToLowerInvariant()
if (-not $virtualKeys.ContainsKey($name)) {
    [Console]::Error.WriteLine("unknown key: $Key")
    exit 1
}

Add-Type -TypeDefinition @'
using System.Runtime.InteropServices;

public static class VostraniKey {
    [DllImport("user32.dll")]
    static extern uint MapVirtualKeyW(uint code, uint mapType);
    [DllImport("user32.dll")]
    static extern void keybd_event(byte virtualKey, byte scan, uint flags, System.UIntPtr extra);

    // The key by its scan code, as the tool itself sends keys to the game.
    public static void Send(byte virtualKey, bool up) {
        byte scan = (byte)MapVirtualKeyW(virtualKey, 0);
        keybd_event(virtualKey, scan, 0x0008u | (up ? 0x0002u : 0u), System.UIntPtr.Zero);  // SCANCODE, KEYUP
    }
}
'@

$virtualKey = [byte]$virtualKeys[$name]
[VostraniKey]::Send($virtualKey, $false)
try {
    Start-Sleep -Milliseconds (Get-Random -Minimum 55 -Maximum 111)
} finally {
    [VostraniKey]::Send($virtualKey, $true)
}
exit 0
