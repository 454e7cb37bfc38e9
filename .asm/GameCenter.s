	.file	"GameCenter.cpp"
	.text
	.section	.text._ZNKSt5ctypeIcE8do_widenEc,"axG",@progbits,_ZNKSt5ctypeIcE8do_widenEc,comdat
	.align 2
	.p2align 4
	.weak	_ZNKSt5ctypeIcE8do_widenEc
	.type	_ZNKSt5ctypeIcE8do_widenEc, @function
_ZNKSt5ctypeIcE8do_widenEc:
.LFB1528:
	.cfi_startproc
	movl	%esi, %eax
	ret
	.cfi_endproc
.LFE1528:
	.size	_ZNKSt5ctypeIcE8do_widenEc, .-_ZNKSt5ctypeIcE8do_widenEc
	.section	.text._ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,"axG",@progbits,_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.type	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, @function
_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv:
.LFB2208:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE2208:
	.size	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, .-_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv:
.LFB4041:
	.cfi_startproc
	movq	(%rdi), %rax
	jmp	*8(%rax)
	.cfi_endproc
.LFE4041:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.text
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_, @function
_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_:
.LFB4205:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE4205:
	.size	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_, .-_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_, @function
_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_:
.LFB4192:
	.cfi_startproc
	subq	$8, %rsp
	.cfi_def_cfa_offset 16
	call	_ZN8platform13GKLocalPlayer11localPlayerEv@PLT
	addq	$8, %rsp
	.cfi_def_cfa_offset 8
	movq	%rax, %rdi
	jmp	_ZNK8platform13GKLocalPlayer15isAuthenticatedEv@PLT
	.cfi_endproc
.LFE4192:
	.size	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_, .-_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E10_M_managerERSt9_Any_dataRKSF_St18_Manager_operation, @function
_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E10_M_managerERSt9_Any_dataRKSF_St18_Manager_operation:
.LFB4208:
	.cfi_startproc
	testl	%edx, %edx
	je	.L9
	cmpl	$1, %edx
	jne	.L11
	movq	%rsi, (%rdi)
.L11:
	xorl	%eax, %eax
	ret
	.p2align 4,,10
	.p2align 3
.L9:
	leaq	_ZTIZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_(%rip), %rax
	movq	%rax, (%rdi)
	xorl	%eax, %eax
	ret
	.cfi_endproc
.LFE4208:
	.size	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E10_M_managerERSt9_Any_dataRKSF_St18_Manager_operation, .-_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E10_M_managerERSt9_Any_dataRKSF_St18_Manager_operation
	.p2align 4
	.type	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E10_M_managerERSt9_Any_dataRKS7_St18_Manager_operation, @function
_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E10_M_managerERSt9_Any_dataRKS7_St18_Manager_operation:
.LFB4197:
	.cfi_startproc
	testl	%edx, %edx
	je	.L13
	cmpl	$1, %edx
	jne	.L15
	movq	%rsi, (%rdi)
.L15:
	xorl	%eax, %eax
	ret
	.p2align 4,,10
	.p2align 3
.L13:
	leaq	_ZTIZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_(%rip), %rax
	movq	%rax, (%rdi)
	xorl	%eax, %eax
	ret
	.cfi_endproc
.LFE4197:
	.size	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E10_M_managerERSt9_Any_dataRKS7_St18_Manager_operation, .-_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E10_M_managerERSt9_Any_dataRKS7_St18_Manager_operation
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0:
.LFB4428:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L25
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L19
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L20:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L19:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L20
	jmp	.L18
	.p2align 4,,10
	.p2align 3
.L25:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L18:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L20
	.cfi_endproc
.LFE4428:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"GKLocalPlayer"
	.section	.text.unlikely,"ax",@progbits
.LCOLDB1:
	.text
.LHOTB1:
	.p2align 4
	.type	_ZN12_GLOBAL__N_114gameKitPresentEv, @function
_ZN12_GLOBAL__N_114gameKitPresentEv:
.LFB3753:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3753
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	leaq	13+.LC0(%rip), %rdx
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	leaq	-13(%rdx), %rsi
	subq	$40, %rsp
	.cfi_def_cfa_offset 64
	movq	%rsp, %rbx
	leaq	16(%rsp), %rbp
	movq	%rbx, %rdi
	movq	%rbp, (%rsp)
.LEHB0:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE0:
	movq	%rbx, %rdi
.LEHB1:
	call	_ZN8platform17NSClassFromStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE1:
	movq	(%rsp), %rdi
	testq	%rax, %rax
	setne	%bl
	cmpq	%rbp, %rdi
	je	.L26
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L26:
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	movl	%ebx, %eax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L29:
	.cfi_restore_state
	movq	%rax, %rbp
	jmp	.L28
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA3753:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3753-.LLSDACSB3753
.LLSDACSB3753:
	.uleb128 .LEHB0-.LFB3753
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB3753
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L29-.LFB3753
	.uleb128 0
.LLSDACSE3753:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3753
	.type	_ZN12_GLOBAL__N_114gameKitPresentEv.cold, @function
_ZN12_GLOBAL__N_114gameKitPresentEv.cold:
.LFSB3753:
.L28:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbp, %rdi
.LEHB2:
	call	_Unwind_Resume@PLT
.LEHE2:
	.cfi_endproc
.LFE3753:
	.section	.gcc_except_table
.LLSDAC3753:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3753-.LLSDACSBC3753
.LLSDACSBC3753:
	.uleb128 .LEHB2-.LCOLDB1
	.uleb128 .LEHE2-.LEHB2
	.uleb128 0
	.uleb128 0
.LLSDACSEC3753:
	.section	.text.unlikely
	.text
	.size	_ZN12_GLOBAL__N_114gameKitPresentEv, .-_ZN12_GLOBAL__N_114gameKitPresentEv
	.section	.text.unlikely
	.size	_ZN12_GLOBAL__N_114gameKitPresentEv.cold, .-_ZN12_GLOBAL__N_114gameKitPresentEv.cold
.LCOLDE1:
	.text
.LHOTE1:
	.section	.text._ZNSt14_Function_baseD2Ev,"axG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt14_Function_baseD2Ev
	.type	_ZNSt14_Function_baseD2Ev, @function
_ZNSt14_Function_baseD2Ev:
.LFB2608:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA2608
	movq	16(%rdi), %rax
	testq	%rax, %rax
	je	.L37
	subq	$8, %rsp
	.cfi_def_cfa_offset 16
	movl	$3, %edx
	movq	%rdi, %rsi
	call	*%rax
	addq	$8, %rsp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L37:
	ret
	.cfi_endproc
.LFE2608:
	.section	.gcc_except_table
.LLSDA2608:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE2608-.LLSDACSB2608
.LLSDACSB2608:
.LLSDACSE2608:
	.section	.text._ZNSt14_Function_baseD2Ev,"axG",@progbits,_ZNSt14_Function_baseD5Ev,comdat
	.size	_ZNSt14_Function_baseD2Ev, .-_ZNSt14_Function_baseD2Ev
	.weak	_ZNSt14_Function_baseD1Ev
	.set	_ZNSt14_Function_baseD1Ev,_ZNSt14_Function_baseD2Ev
	.section	.rodata.str1.1
.LC2:
	.string	"GC AUTHENTICATE"
	.section	.text.unlikely
.LCOLDB3:
	.text
.LHOTB3:
	.p2align 4
	.globl	_Z23authenticateLocalPlayerv
	.type	_Z23authenticateLocalPlayerv, @function
_Z23authenticateLocalPlayerv:
.LFB3754:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3754
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$40, %rsp
	.cfi_def_cfa_offset 64
.LEHB3:
	call	_ZN12_GLOBAL__N_114gameKitPresentEv
	testb	%al, %al
	jne	.L55
.L40:
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L55:
	.cfi_restore_state
	call	_ZN8platform13GKLocalPlayer11localPlayerEv@PLT
	movq	%rax, %rdi
	movq	%rax, %rbx
	call	_ZNK8platform13GKLocalPlayer15isAuthenticatedEv@PLT
.LEHE3:
	testb	%al, %al
	jne	.L40
	pxor	%xmm0, %xmm0
	leaq	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_(%rip), %rax
	movq	%rsp, %rbp
	movq	%rbx, %rdi
	leaq	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ23authenticateLocalPlayervEUlS3_E_E10_M_managerERSt9_Any_dataRKS7_St18_Manager_operation(%rip), %rcx
	movaps	%xmm0, (%rsp)
	movq	%rax, %xmm1
	movq	%rbp, %rsi
	movq	%rcx, %xmm0
	punpcklqdq	%xmm1, %xmm0
	movaps	%xmm0, 16(%rsp)
.LEHB4:
	call	_ZN8platform13GKLocalPlayer33authenticateWithCompletionHandlerESt8functionIFvPKNS_7NSErrorEEE@PLT
.LEHE4:
	movq	16(%rsp), %rax
	testq	%rax, %rax
	je	.L44
	movl	$3, %edx
	movq	%rbp, %rsi
	movq	%rbp, %rdi
	call	*%rax
.L44:
	leaq	_ZSt4cout(%rip), %rbp
	movl	$15, %edx
	leaq	.LC2(%rip), %rsi
	movq	%rbp, %rdi
.LEHB5:
	call	_ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l@PLT
	movq	_ZSt4cout(%rip), %rax
	movq	-24(%rax), %rax
	movq	240(%rbp,%rax), %rbx
	testq	%rbx, %rbx
	je	.L56
	cmpb	$0, 56(%rbx)
	je	.L46
	movsbl	67(%rbx), %esi
.L47:
	movq	%rbp, %rdi
	call	_ZNSo3putEc@PLT
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	movq	%rax, %rdi
	popq	%rbp
	.cfi_def_cfa_offset 8
	jmp	_ZNSo5flushEv@PLT
	.p2align 4,,10
	.p2align 3
.L46:
	.cfi_restore_state
	movq	%rbx, %rdi
	call	_ZNKSt5ctypeIcE13_M_widen_initEv@PLT
	movq	(%rbx), %rax
	movl	$10, %esi
	leaq	_ZNKSt5ctypeIcE8do_widenEc(%rip), %rdx
	movq	48(%rax), %rax
	cmpq	%rdx, %rax
	je	.L47
	movq	%rbx, %rdi
	call	*%rax
	movsbl	%al, %esi
	jmp	.L47
.L56:
	call	_ZSt16__throw_bad_castv@PLT
.LEHE5:
.L50:
	movq	%rax, %rbx
	jmp	.L48
	.section	.gcc_except_table
.LLSDA3754:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3754-.LLSDACSB3754
.LLSDACSB3754:
	.uleb128 .LEHB3-.LFB3754
	.uleb128 .LEHE3-.LEHB3
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB4-.LFB3754
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L50-.LFB3754
	.uleb128 0
	.uleb128 .LEHB5-.LFB3754
	.uleb128 .LEHE5-.LEHB5
	.uleb128 0
	.uleb128 0
.LLSDACSE3754:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3754
	.type	_Z23authenticateLocalPlayerv.cold, @function
_Z23authenticateLocalPlayerv.cold:
.LFSB3754:
.L48:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbp, %rdi
	call	_ZNSt14_Function_baseD2Ev
	movq	%rbx, %rdi
.LEHB6:
	call	_Unwind_Resume@PLT
.LEHE6:
	.cfi_endproc
.LFE3754:
	.section	.gcc_except_table
.LLSDAC3754:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3754-.LLSDACSBC3754
.LLSDACSBC3754:
	.uleb128 .LEHB6-.LCOLDB3
	.uleb128 .LEHE6-.LEHB6
	.uleb128 0
	.uleb128 0
.LLSDACSEC3754:
	.section	.text.unlikely
	.text
	.size	_Z23authenticateLocalPlayerv, .-_Z23authenticateLocalPlayerv
	.section	.text.unlikely
	.size	_Z23authenticateLocalPlayerv.cold, .-_Z23authenticateLocalPlayerv.cold
.LCOLDE3:
	.text
.LHOTE3:
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv:
.LFB4042:
	.cfi_startproc
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rdx
	movq	16(%rax), %rax
	cmpq	%rdx, %rax
	jne	.L64
.L58:
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L59
	movl	12(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rdi)
.L60:
	cmpl	$1, %eax
	je	.L65
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L65:
	.cfi_restore_state
	movq	(%rdi), %rax
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	movq	24(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L62
	movq	8(%rax), %rax
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L59:
	.cfi_restore_state
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rdi)
	jmp	.L60
	.p2align 4,,10
	.p2align 3
.L64:
	movq	%rdi, 8(%rsp)
	call	*%rax
	movq	8(%rsp), %rdi
	jmp	.L58
	.p2align 4,,10
	.p2align 3
.L62:
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rdx
	.cfi_endproc
.LFE4042:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv:
.LFB2198:
	.cfi_startproc
	movabsq	$4294967297, %rax
	movq	8(%rdi), %rdx
	cmpq	%rax, %rdx
	je	.L79
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L70
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L71:
	cmpl	$1, %eax
	je	.L80
	ret
	.p2align 4,,10
	.p2align 3
.L70:
	leaq	8(%rdi), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L71
	.p2align 4,,10
	.p2align 3
.L79:
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L81
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L76
	jmp	*8(%rax)
	.p2align 4,,10
	.p2align 3
.L80:
	jmp	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.p2align 4,,10
	.p2align 3
.L81:
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	movq	(%rdi), %rax
	movq	24(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L69
	movq	8(%rax), %rax
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L76:
	jmp	*%rdx
.L69:
	.cfi_def_cfa_offset 32
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rdx
	.cfi_endproc
.LFE2198:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.section	.rodata.str1.1
.LC4:
	.string	"setShowsCompletionBanner:"
	.section	.text.unlikely
.LCOLDB5:
	.text
.LHOTB5:
	.p2align 4
	.globl	_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.type	_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, @function
_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE:
.LFB3763:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA3763
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	movd	%xmm0, %r14d
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	subq	$72, %rsp
	.cfi_def_cfa_offset 112
.LEHB7:
	call	_ZN12_GLOBAL__N_114gameKitPresentEv
	testb	%al, %al
	jne	.L140
.L82:
	addq	$72, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L140:
	.cfi_restore_state
	call	_ZN8platform13GKLocalPlayer11localPlayerEv@PLT
	movq	%rax, %rdi
	call	_ZNK8platform13GKLocalPlayer15isAuthenticatedEv@PLT
	testb	%al, %al
	je	.L82
	leaq	16(%rsp), %rdi
	movq	%rbx, %rsi
	call	_ZN8platform13GKAchievement18initWithIdentifierERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE7:
	movq	16(%rsp), %rbp
	testq	%rbp, %rbp
	je	.L96
	leaq	32(%rsp), %rbx
	leaq	25+.LC4(%rip), %rdx
	leaq	48(%rsp), %r12
	leaq	-25(%rdx), %rsi
	movq	%rbx, %rdi
	movq	%r12, 32(%rsp)
.LEHB8:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE8:
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB9:
	call	_ZNK8platform13GKAchievement18respondsToSelectorERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE9:
	movq	32(%rsp), %rdi
	movl	%eax, %ebp
	cmpq	%r12, %rdi
	je	.L94
	movq	48(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L94:
	movq	16(%rsp), %rdi
	testb	%bpl, %bpl
	je	.L95
	movb	$1, 40(%rdi)
.L95:
	movd	%r14d, %xmm2
	pxor	%xmm0, %xmm0
	movq	%rbx, %rsi
	cvtss2sd	%xmm2, %xmm0
	leaq	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E9_M_invokeERKSt9_Any_dataOS3_(%rip), %rax
	movsd	%xmm0, 32(%rdi)
	pxor	%xmm0, %xmm0
	leaq	_ZNSt17_Function_handlerIFvPKN8platform7NSErrorEEZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlS3_E_E10_M_managerERSt9_Any_dataRKSF_St18_Manager_operation(%rip), %rcx
	movaps	%xmm0, 32(%rsp)
	movq	%rax, %xmm1
	movq	%rcx, %xmm0
	punpcklqdq	%xmm1, %xmm0
	movaps	%xmm0, 48(%rsp)
.LEHB10:
	call	_ZN8platform13GKAchievement38reportAchievementWithCompletionHandlerESt8functionIFvPKNS_7NSErrorEEE@PLT
.LEHE10:
	movq	48(%rsp), %rax
	testq	%rax, %rax
	je	.L96
	movl	$3, %edx
	movq	%rbx, %rsi
	movq	%rbx, %rdi
	call	*%rax
.L96:
	movq	24(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L82
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L141
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L102
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L103:
	cmpl	$1, %eax
	jne	.L82
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L82
	.p2align 4,,10
	.p2align 3
.L102:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L103
	.p2align 4,,10
	.p2align 3
.L141:
	movq	(%rdi), %rax
	leaq	_ZNSt15_Sp_counted_ptrIDnLN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv(%rip), %rcx
	movq	$0, 8(%rdi)
	movq	16(%rax), %rdx
	cmpq	%rcx, %rdx
	jne	.L142
.L100:
	movq	24(%rax), %rdx
	leaq	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv(%rip), %rcx
	cmpq	%rcx, %rdx
	jne	.L101
	call	*8(%rax)
	jmp	.L82
.L142:
	movq	%rdi, 8(%rsp)
	call	*%rdx
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	jmp	.L100
.L101:
	call	*%rdx
	jmp	.L82
.L112:
	movq	%rax, %rbp
	jmp	.L108
.L110:
	movq	%rax, %rbp
	jmp	.L106
.L111:
	movq	%rax, %rbp
	jmp	.L107
	.section	.gcc_except_table
.LLSDA3763:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE3763-.LLSDACSB3763
.LLSDACSB3763:
	.uleb128 .LEHB7-.LFB3763
	.uleb128 .LEHE7-.LEHB7
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB8-.LFB3763
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L111-.LFB3763
	.uleb128 0
	.uleb128 .LEHB9-.LFB3763
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L110-.LFB3763
	.uleb128 0
	.uleb128 .LEHB10-.LFB3763
	.uleb128 .LEHE10-.LEHB10
	.uleb128 .L112-.LFB3763
	.uleb128 0
.LLSDACSE3763:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC3763
	.type	_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold, @function
_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold:
.LFSB3763:
.L108:
	.cfi_def_cfa_offset 112
	.cfi_offset 3, -40
	.cfi_offset 6, -32
	.cfi_offset 12, -24
	.cfi_offset 14, -16
	movq	%rbx, %rdi
	call	_ZNSt14_Function_baseD2Ev
.L107:
	movq	24(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L109
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
.L109:
	movq	%rbp, %rdi
.LEHB11:
	call	_Unwind_Resume@PLT
.LEHE11:
.L106:
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L107
	.cfi_endproc
.LFE3763:
	.section	.gcc_except_table
.LLSDAC3763:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC3763-.LLSDACSBC3763
.LLSDACSBC3763:
	.uleb128 .LEHB11-.LCOLDB5
	.uleb128 .LEHE11-.LEHB11
	.uleb128 0
	.uleb128 0
.LLSDACSEC3763:
	.section	.text.unlikely
	.text
	.size	_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, .-_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.section	.text.unlikely
	.size	_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold, .-_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold
.LCOLDE5:
	.text
.LHOTE5:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__Z23authenticateLocalPlayerv, @function
_GLOBAL__sub_I__Z23authenticateLocalPlayerv:
.LFB4417:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE4417:
	.size	_GLOBAL__sub_I__Z23authenticateLocalPlayerv, .-_GLOBAL__sub_I__Z23authenticateLocalPlayerv
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__Z23authenticateLocalPlayerv
	.section	.data.rel.ro,"aw"
	.align 8
	.type	_ZTIZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_, @object
	.size	_ZTIZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_, 16
_ZTIZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_
	.section	.rodata
	.align 32
	.type	_ZTSZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_, @object
	.size	_ZTSZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_, 55
_ZTSZ23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_:
	.string	"*Z23authenticateLocalPlayervEUlPKN8platform7NSErrorEE_"
	.section	.data.rel.ro
	.align 8
	.type	_ZTIZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_, @object
	.size	_ZTIZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_, 16
_ZTIZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_
	.section	.rodata
	.align 32
	.type	_ZTSZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_, @object
	.size	_ZTSZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_, 103
_ZTSZ17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_:
	.string	"*Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEEUlPKN8platform7NSErrorEE_"
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
